// The system's flush to the disk, failing as a disk with an input/output error
// fails it. The tests of a failed flush preload this library into the program.
#include <cerrno>

extern "C" int fdatasync(int) {
  errno = EIO;
  return -1;
}

extern "C" int fsync(int) {
  errno = EIO;
  return -1;
}
