// The fonts the layouts name, and the free fonts that stand in for them.
#pragma once

// Reads fontconfig's configuration and font list on a thread of its own, the
// largest single part of a start, while the main thread makes the application
// and reads the pictures. Call it first thing, before QApplication.
void StarteSchriftsuche();

// Waits for that search (or does it now) and maps the layouts' font names to
// the free fonts. Call it after QApplication and before any text is measured.
void InstalliereSchriften();
