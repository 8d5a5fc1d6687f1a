// The command and control identifiers of the whole program: the numbers of WM_COMMAND between
// the menus, accelerators, dialogs and windows, and the identifiers of the dialogs' controls.
#pragma once

// Commands. The frame handles the first group itself and passes the others to the active child.
#define IDM_NEWTEXTWINDOW 9  // create a text child for the detail request
#define IDM_NEWYARDO 12      // create a zone-map child ("New Tilvara")
#define IDM_CLOSE 13         // close the active child if it agrees
#define IDM_EXIT 14          // close the program (a text child closes itself)
#define IDM_ABOUT 15         // the About box
#define IDM_ZONEDIALOG 16    // the Planting Zones dialog, from the frame
#define IDM_HELPCONTENTS 17  // the help file at its contents
#define IDM_OPEN 23          // another bitmap (zone map) or text file (text child)
#define IDM_PLANTINGZONES 24 // reload the map, then the Planting Zones dialog
#define IDM_VEGETABLES 25    // the Vegetable Selection dialog
#define IDM_COMPANIONS 26    // the Companion Planting dialog
#define IDM_ACTUALSIZE 28    // the map at its own size
#define IDM_STRETCH 29       // the map stretched to the window
#define IDM_NEW 30           // an empty text, after offering to save
#define IDM_SAVE 32          // save the text to its file
#define IDM_SAVEFILE 33      // refresh the caption and write under the current file name
#define IDM_PRINT 34
#define IDM_UNDO 36
#define IDM_CUT 37
#define IDM_COPY 38
#define IDM_PASTE 39
#define IDM_CLEAR 40
#define IDM_SELECTALL 41
#define IDM_FIND 42
#define IDM_FINDNEXT 43 // also the second half of a detail request
#define IDM_REPLACE 44
#define IDM_FONT 45
#define IDM_TILE 55
#define IDM_CASCADE 56
#define IDM_ARRANGE 57
#define IDM_CLOSEALL 58    // close every child that agrees
#define IDM_FIRSTCHILD 100 // the window-list entries, from here up

// The frame's MDI client window.
#define IDC_MDICLIENT 1

// The text child's edit control.
#define IDC_EDIT 1

// AboutBox: the hidden group box that marks the picture's area.
#define IDC_ABOUTPICTURE 101

// ZoneBox: the zone buttons (each one the command that chooses its zone) and the hidden anchors
// the swatches are painted at.
#define IDC_ZONE1 60
#define IDC_ZONE2 61
#define IDC_ZONE3 62
#define IDC_ZONE4 63
#define IDC_ZONE5 64
#define IDC_ZONE6 65
#define IDC_SWATCH1 102
#define IDC_SWATCH2 103
#define IDC_SWATCH3 104
#define IDC_SWATCH4 105
#define IDC_SWATCH5 106
#define IDC_SWATCH6 107

// VegBox (and, for the vegetable list and its label, CompanionBox).
#define IDC_VEGLIST 70
#define IDC_PERIOD 71
#define IDC_PERIODLABEL 72
#define IDC_DEPTHLABEL 73
#define IDC_DEPTH 74
#define IDC_SPACINGLABEL 75
#define IDC_SPACING 76
#define IDC_INCHES 77
#define IDC_PERIODFRAME 78
#define IDC_DEPTHFRAME 79
#define IDC_SPACINGFRAME 80
#define IDC_PESTLIST 81
#define IDC_DISEASELIST 82
#define IDC_VEGLABEL 83
#define IDC_PESTLABEL 84
#define IDC_DISEASELABEL 85
#define IDC_PICTURE 86
#define IDC_PHFRAME 87
#define IDC_PLANTDETAILS 88
#define IDC_PHLABEL 89
#define IDC_PH 90
#define IDC_PESTDETAILS 91
#define IDC_DISEASEDETAILS 92

// CompanionBox.
#define IDC_GOODLIST 120
#define IDC_GOODLABEL 121
#define IDC_BADLIST 122
#define IDC_BADLABEL 123
#define IDC_EXPLANATIONFRAME 124
#define IDC_EXPLANATION 125

// PrintDlgBox: the field that shows the file title.
#define IDC_FILETITLE 10
