/* The version the Windows program carries in its version block. */
#ifndef SORVANE_WINDOWS_VERSION_H
#define SORVANE_WINDOWS_VERSION_H

#define SORVANE_VERSION_NUMBERS 1, 4, 0, 4
#define SORVANE_VERSION_TEXT "1.4.0+4"

#endif
