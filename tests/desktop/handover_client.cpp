// A second program as the desktop starts it: hands FILE to whoever listens on SOCKET and says by
// its exit status whether it was taken (0) or not (1).
#include "app/single_instance.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    return SendToRunningInstance(argv[1], argv[2]) ? 0 : 1;
}
