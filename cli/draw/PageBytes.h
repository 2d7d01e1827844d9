// The pictures and pages the CLI writes, made in memory so that the file itself is written in
// one place (files::WriteFileSafely). Both need a QGuiApplication for the fonts.
#pragma once

#include <QByteArray>
#include <string>

#include "model/board/Puzzle.h"
#include "model/play/ViewState.h"

namespace tallix::cli {

// The editor's view of the puzzle as the window first shows it, as PNG bytes; empty on failure.
// Painting runs the deferred board rebuild, as in the window.
QByteArray ViewPng(Puzzle& puzzle, const ViewState& view, bool nonConsecutive);

// The printed page as a one-page A4 PDF; empty unless the PDF is complete (ends in %%EOF).
QByteArray PagePdf(const Puzzle& puzzle);

}  // namespace tallix::cli
