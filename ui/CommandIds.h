// Command numbers: the program's own (32771-32778) and the standard ones it uses. A menu item or an
// accelerator carries one of these; routing hands it to the first class whose command map has it.
#pragma once

namespace tallix {

// The program's own commands.
constexpr int ID_SIZE_10X10 = 32771;
constexpr int ID_SIZE_12X12 = 32772;
constexpr int ID_SIZE_CUSTOM = 32773;
constexpr int ID_FILE_SAVE_TEXT = 32774;
constexpr int ID_HELP_RULES = 32775;
constexpr int ID_HELP_CREATION = 32776;
constexpr int ID_HELP_ANSWER = 32777;
constexpr int ID_NONCONSECUTIVE = 32778;

// Standard commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_DIRECT = 57608;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// Dialog results and the ids of the two standard buttons.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Resource numbers.
constexpr int IDR_MAINFRAME = 128;  // menu, accelerators, icon and document string
constexpr int IDS_APP_TITLE = 57344;
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_SIZE_CONFIRM = 131;
constexpr int IDD_SIZE = 132;
constexpr int IDD_RULES = 133;
constexpr int IDD_HELP_CREATION = 134;
constexpr int IDD_HELP_ANSWER = 135;
constexpr int IDD_EXIT_CONFIRM = 136;
constexpr int IDB_EXAMPLE_PUZZLE = 137;
constexpr int IDB_EXAMPLE_SOLUTION = 138;
constexpr int IDB_RUN_EXAMPLES = 139;
constexpr int IDC_WIDTH = 1000;
constexpr int IDC_HEIGHT = 1001;

}  // namespace tallix
