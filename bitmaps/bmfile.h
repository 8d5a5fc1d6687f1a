// BMFILE: bitmap files and the toolkit's current picture (module OPENBM).
#pragma once
#include "bitmaps/tvbm.h"

// Which built-in file ReadBitmapFile reads in place of the name it is given: 1 "usa.bmp",
// 2 "about.bmp", any other value the caller's name.
extern short FileImage;
// The file-name buffer of OpenImageFile and SaveImageFile.
extern char FileName[256];
// The current picture, its palette, and slots for a current bitmap and icon (never filled).
extern HDIB DIBitmapHandle;
extern HPALETTE DibPalette;
extern HBITMAP BitmapHandle;
extern HICON IconHandle;
// The conversion mode of BitmapToDIB for a save, taken from the save dialog's filter index.
extern short FileSaveMode;

// Reads a bitmap file into a new packed DIB, unlocked, of the file's length less its 14-byte
// header. filename must hold at least 10 characters (it may be overwritten, see FileImage).
// 0 on failure, after a message.
HDIB ReadBitmapFile(LPSTR filename);
// Writes the packed DIB hbm with a file header in front. 0 on success; -1 on failure, after a
// message, with no file of that name left behind.
short WriteBitmapFile(LPSTR filename, HDIB hbm);
// Reads the file FileImage names into the current picture and invalidates hwnd (nothing when
// hwnd is 0). A failed read keeps the previous picture.
void OpenImageFile(HWND hwnd);
// Asks for a file name and writes the current picture to it.
void SaveImageFile(HWND hwnd);
// Loads string resource id into buffer and turns it into a file dialog's filter list: every
// occurrence of its last character becomes a NUL. Returns the string's length.
short LoadFileFilter(LPSTR buffer, short bufLen, short id);
// Releases the current picture (and its palette) and the current bitmap.
void ClearHandles();
