// GDI: device contexts, objects, drawing, bitmaps and DIBs, palettes, fonts, text.
#pragma once
#include "types.h"

#pragma pack(push, 1)
// The layout is that of the file, hence the packing: with natural alignment bfSize would move from
// offset 2 to 4 and the record would grow past its 14 bytes.
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
// The older DIB header. A reader tells it from BITMAPINFOHEADER by the leading size field, 12
// against 40, and must do so before touching the width, which is 16 bits here and 32 there.
struct BITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};
struct BITMAPINFOHEADER {
    DWORD biSize;
    // Scan lines are padded to 4 bytes: a 24-bit row 5 pixels wide has 15 bytes of colour and
    // takes 16.
    LONG biWidth;
    // A positive height means the bottom row comes first in the bits.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // 0 stands for the full table of the bit depth, so 256 entries at 8 bits; code that sizes the
    // colour table must handle it.
    DWORD biClrUsed;
    DWORD biClrImportant;
};
struct RGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
};
// Blue comes first, the reverse of both PALETTEENTRY and a COLORREF's low byte, so colours must be
// moved field by field, not copied as a block.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};
// The colour array is declared with one entry but runs on past the struct. Allocate for the real
// count: 256 colours need 40 + 256 * 4 = 1064 bytes, while sizeof gives only 44.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
// Entries are three bytes here, so a 256-colour table puts the bits 12 + 256 * 3 = 780 bytes after
// the header's start.
struct BITMAPCOREINFO {
    BITMAPCOREHEADER bmciHeader;
    RGBTRIPLE bmciColors[1];
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(sizeof(BITMAPCOREHEADER) == 12);
static_assert(sizeof(BITMAPINFOHEADER) == 40);

typedef BITMAPINFOHEADER* LPBITMAPINFOHEADER;
typedef BITMAPINFO* LPBITMAPINFO;
typedef BITMAPCOREHEADER* LPBITMAPCOREHEADER;
typedef BITMAPCOREINFO* LPBITMAPCOREINFO;
typedef BITMAPFILEHEADER* LPBITMAPFILEHEADER;

#define BI_RGB 0L
#define BI_RLE8 1L
#define BI_RLE4 2L
#define DIB_RGB_COLORS 0
// The colour table then holds 16-bit indexes into the selected palette instead of RGBQUADs, which
// halves its size and moves anything that follows it.
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04L

// A device-dependent bitmap as GetObject reports it. bmBits is not used.
struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;
};
typedef BITMAP* LPBITMAP;

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
// Also a variable-length record: 256 entries take 4 + 256 * 4 = 1028 bytes, and palNumEntries must
// match what was allocated.
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
typedef LOGPALETTE* LPLOGPALETTE;
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

#define LF_FACESIZE 32
// The 50-byte logical font of the 16-bit system.
#pragma pack(push, 1)
struct LOGFONT {
    // Negative asks for a character height, positive for a cell height that includes the internal
    // leading. 12 points at 96 dots per inch is -(12 * 96 / 72) = -16. The fields are 16 bits, so
    // larger int values are cut when stored.
    SHORT lfHeight;
    SHORT lfWidth;
    SHORT lfEscapement;
    SHORT lfOrientation;
    SHORT lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // Room for 31 characters and the NUL.
    char lfFaceName[LF_FACESIZE];
};
#pragma pack(pop)
// Five SHORTs, eight BYTEs and the face name: 10 + 8 + 32.
static_assert(sizeof(LOGFONT) == 50);
typedef LOGFONT* LPLOGFONT;

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define OEM_CHARSET 255
// Pitch sits in the low bits and family in the high four, to be joined in one byte: VARIABLE_PITCH
// | FF_SWISS is 0x22.
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

struct TEXTMETRIC {
    // The height is ascent plus descent. The external leading is not in it, so line spacing is
    // tmHeight + tmExternalLeading.
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
    int tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int tmOverhang;
    int tmDigitizedAspectX;
    int tmDigitizedAspectY;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    int lbHatch;
};
struct LOGPEN {
    UINT lopnStyle;
    // Only x is the width; y is ignored.
    POINT lopnWidth;
    COLORREF lopnColor;
};

// Filled by BeginPaint and handed back unchanged to EndPaint. A nonzero fErase tells the painter
// that the background still has to be erased.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

// Pen and brush styles.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// Colours: a COLORREF may also name an entry of the selected palette.
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))
// The top byte tells the kinds of COLORREF apart: 0 plain RGB, 1 a palette index, 2 a
// palette-matched RGB. PALETTERGB(255, 0, 0) is 0x020000FF, as red is the low byte.
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
#define CLR_INVALID 0xFFFFFFFF

// Region kinds (clipping calls).
#ifndef ERROR
#define ERROR 0
#endif
// An empty clip is nonzero and only ERROR is 0, so a plain truth test on a clipping call does not
// show that anything can be drawn.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// Raster operations.
#define SRCCOPY 0x00CC0020L
// The third byte of each code is its truth table, found by applying the operation to pattern 0xF0,
// source 0xCC and destination 0xAA. SRCPAINT is 0xCC | 0xAA = 0xEE, SRCAND is 0xCC & 0xAA = 0x88
// and SRCINVERT is 0xCC ^ 0xAA = 0x66.
#define SRCPAINT 0x00EE0086L
#define SRCAND 0x008800C6L
#define SRCINVERT 0x00660046L
#define SRCERASE 0x00440328L
#define NOTSRCCOPY 0x00330008L
#define NOTSRCERASE 0x001100A6L
#define MERGECOPY 0x00C000CAL
#define MERGEPAINT 0x00BB0226L
#define PATCOPY 0x00F00021L
// Despite its name this one reads the source too (0xF0 | 0x33 | 0xAA = 0xFB), so it does not suit
// PatBlt, which has none.
#define PATPAINT 0x00FB0A09L
#define PATINVERT 0x005A0049L
#define DSTINVERT 0x00550009L
#define BLACKNESS 0x00000042L
#define WHITENESS 0x00FF0062L

// Stretch modes.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR

// Mapping modes.
#define MM_TEXT 1
// From here to MM_TWIPS y grows upward, so positions below the origin are negative; in MM_TEXT y
// grows downward.
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// Device capabilities.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
// Answers to the TECHNOLOGY query. They share the DT_ prefix and low values with the DrawText
// formats below but have nothing to do with them.
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

// DrawText formats.
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
// This and DT_BOTTOM take effect only together with DT_SINGLELINE.
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
// Takes the tab width from the high byte of the format, where DT_NOCLIP to DT_NOPREFIX also have
// their bits, so they cannot be combined: a width of 4 is 0x0400, the same as DT_CALCRECT.
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
// Measures only: the rectangle is adjusted to the text and nothing is drawn.
#define DT_CALCRECT 0x0400
// Needed for text that is not a label, or each & would vanish and underline the next character.
#define DT_NOPREFIX 0x0800

// Printer escapes.
#define NEWFRAME 1
#define ABORTDOC 2
#define NEXTBAND 3
#define SETCOLORTABLE 4
#define GETCOLORTABLE 5
#define FLUSHOUTPUT 6
#define DRAFTMODE 7
#define QUERYESCSUPPORT 8
#define SETABORTPROC 9
#define STARTDOC 10
#define ENDDOC 11
#define GETPHYSPAGESIZE 12
#define SP_NOTREPORTED 0x4000
// The error codes are negative, so a printing escape must be tested for a result above 0, not
// merely for nonzero.
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

// Device contexts.
HDC GetDC(HWND hwnd);
// Pairs with GetDC; contexts from CreateDC and CreateCompatibleDC go to DeleteDC instead.
int ReleaseDC(HWND hwnd, HDC hdc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// Starts with a one-by-one monochrome bitmap, so a real one must be selected before drawing shows
// anything.
HDC CreateCompatibleDC(HDC hdc);
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* init);
BOOL DeleteDC(HDC hdc);
int SaveDC(HDC hdc);
// A positive saved returns to that SaveDC level and drops those above it; -1 returns to the
// latest.
BOOL RestoreDC(HDC hdc, int saved);
int GetDeviceCaps(HDC hdc, int index);

// Objects.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
// The object must not be selected in a device context: first put back the one that SelectObject
// returned.
BOOL DeleteObject(HGDIOBJ obj);
int GetObject(HGDIOBJ obj, int size, void* out);
HGDIOBJ GetStockObject(int index);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* lp);
HFONT CreateFontIndirect(const LOGFONT* lf);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeout, BYTE charset, BYTE outprec, BYTE clipprec, BYTE quality,
                 BYTE pitch, LPCSTR face);
HRGN CreateRectRgn(int l, int t, int r, int b);
HRGN CreateRectRgnIndirect(const RECT* rc);
int GetRgnBox(HRGN rgn, RECT* rc);

// Attributes.
COLORREF SetTextColor(HDC hdc, COLORREF c);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF c);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetROP2(HDC hdc, int rop2);
int GetROP2(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
// Returns the previous origin packed as two 16-bit halves. Each must be cast to short or negatives
// are lost: (2, -1) comes back as 0xFFFF0002.
DWORD SetViewportOrg(HDC hdc, int x, int y);
DWORD SetWindowOrg(HDC hdc, int x, int y);
DWORD GetViewportOrg(HDC hdc);
DWORD GetWindowOrg(HDC hdc);
BOOL DPtoLP(HDC hdc, POINT* pts, int count);
BOOL LPtoDP(HDC hdc, POINT* pts, int count);
// Can only shrink the clip; to widen it again, bracket the drawing with SaveDC and RestoreDC.
int IntersectClipRect(HDC hdc, int l, int t, int r, int b);
int ExcludeClipRect(HDC hdc, int l, int t, int r, int b);
int GetClipBox(HDC hdc, RECT* rc);
// The clip becomes a copy of rgn (device coordinates); 0 removes the clip.
int SelectClipRgn(HDC hdc, HRGN rgn);

#define R2_BLACK 1
#define R2_NOT 6
// Drawing the same shape twice with this mode restores the pixels, which suits rubber-band
// outlines.
#define R2_XORPEN 7
#define R2_NOP 11
#define R2_COPYPEN 13
#define R2_WHITE 16

// Drawing.
int FillRect(HDC hdc, const RECT* rc, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rc, HBRUSH brush);
void InvertRect(HDC hdc, const RECT* rc);
// Drawn by XOR, so a second call with the same rectangle removes it.
void DrawFocusRect(HDC hdc, const RECT* rc);
BOOL Rectangle(HDC hdc, int l, int t, int r, int b);
BOOL Ellipse(HDC hdc, int l, int t, int r, int b);
BOOL Polygon(HDC hdc, const POINT* pts, int count);
BOOL Polyline(HDC hdc, const POINT* pts, int count);
DWORD MoveTo(HDC hdc, int x, int y);
DWORD GetCurrentPosition(HDC hdc);
// Stops short of the end point, which is left undrawn, yet moves the current position there.
BOOL LineTo(HDC hdc, int x, int y);
BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c);
COLORREF GetPixel(HDC hdc, int x, int y);

// Text.
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCSTR text, UINT count, const int* dx);
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rc, UINT format);
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count); // MAKELONG(width, height)
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm);
int GetTextFace(HDC hdc, int size, LPSTR face);
LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int ntabs, const int* tabs, int origin);

// Bitmaps and DIBs.
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop);
HBITMAP CreateCompatibleBitmap(HDC hdc, int w, int h);
HBITMAP CreateBitmap(int w, int h, UINT planes, UINT bpp, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bm);
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
// Fills bits (when not null) with scan lines [start, start+lines) of the bitmap in the format
// info->bmiHeader asks for: 1, 4, 8 or 24 bits, BI_RGB, BI_RLE8 or BI_RLE4. With bits null it
// fills in the header (biSizeImage) and the colour table only.
int GetDIBits(HDC hdc, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
// Lines count from the bottom of a bottom-up DIB, and the bitmap must not be selected in a device
// context during the call.
int SetDIBits(HDC hdc, HBITMAP bmp, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage);
int SetDIBitsToDevice(HDC hdc, int x, int y, int w, int h, int sx, int sy, UINT start, UINT lines,
                      const void* bits, const BITMAPINFO* info, UINT usage);
int StretchDIBits(HDC hdc, int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop);
LONG GetBitmapBits(HBITMAP bmp, LONG count, void* bits);
LONG SetBitmapBits(HBITMAP bmp, DWORD count, const void* bits);
DWORD GetBitmapDimension(HBITMAP bmp);
// A bitmap resource (the resource script's BMP bytes) as a device-dependent bitmap; 0 when there
// is none of that name (compared without regard to case) or number.
HBITMAP LoadBitmap(HINSTANCE inst, LPCSTR name);

// Palettes. The screen is true colour: a palette is kept and reported; colours come from the DIB.
HPALETTE CreatePalette(const LOGPALETTE* lp);
// Returns the palette selected before, which should be selected back before pal is deleted.
HPALETTE SelectPalette(HDC hdc, HPALETTE pal, BOOL background);
UINT RealizePalette(HDC hdc);
UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* out);
UINT GetSystemPaletteEntries(HDC hdc, UINT start, UINT count, PALETTEENTRY* out);

// Printing.
int Escape(HDC hdc, int escape, int count, LPCSTR in, void* out);
