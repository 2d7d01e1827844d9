// Placeholder until board interaction lands.
#include "ui/Interaction.h"

namespace tallix {

void OnLButtonDown(PuzzleState&, WindowServices& window, int, int) { window.SetCapture(); }
void OnRButtonDown(PuzzleState&, WindowServices& window, int, int) { window.SetCapture(); }
void OnLButtonUp(WindowServices& window) { window.ReleaseCapture(); }
void OnRButtonUp(WindowServices& window) { window.ReleaseCapture(); }
void CheckPlacement(PuzzleState& state, int, int) { state.status = 6; }

}  // namespace tallix
