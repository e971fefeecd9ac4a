// Opening files that the game reads and writes by name: "score.dat" and the
// dice pictures. Plain POSIX, no Qt.
#pragma once

// Opens pfad with the given access mode (O_RDONLY, O_RDWR, ...), never
// creating it, and only when it is a regular file: a FIFO or device would
// block the game or act on opening, a folder or socket holds nothing to read.
// The check before opening keeps devices closed; the one after it covers a
// file swapped in between. Opens without blocking. Returns the descriptor, or
// -1 with errno ENOENT when there is no such file at all, EINVAL when it is
// no regular file, and open's own errno otherwise.
int OeffneRegulaereDatei(const char* pfad, int zugriff);
