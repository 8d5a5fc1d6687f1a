// The platform's public interface: everything the program may call. The program includes only
// this header (or one of win16/*.h).
#pragma once
#include "win16/types.h"
#include "win16/kernel.h"
#include "win16/gdi.h"
#include "win16/user.h"
#include "win16/controls.h"
#include "win16/dialogs.h"
#include "win16/menus.h"
#include "win16/mdi.h"
#include "win16/commdlg.h"
#include "win16/help.h"
#include "win16/resource.h"
