// The end of a start-up that is measured: once the application's first
// window is painted, "gezeichnet" goes to standard output and the event loop
// ends. The game and the start-up benchmark's bare window use the same hook.
#pragma once

void BeendeNachErstemBild();
