// Run before the program under node: a file that is not a regular one (a pipe, a
// terminal, a device such as /dev/stdout) takes no position, so that writes to it go
// where its descriptor stands instead of failing as a seek.
//
// Node's file system drops O_NONBLOCK, with which the program opens a pipe so as not to
// wait in the open for its reader (it tries again, and a signal ends the wait): a pipe
// opened so is first opened by node without waiting, which fails (ENXIO) where no one
// reads it yet; where someone does, it is opened as the program asks, and the first
// descriptor closed only after, so that its reader never sees the pipe without a writer.
Module["preRun"] = (Module["preRun"] || []).concat(function () {
  var fs = require("fs");
  var nonBlocking = 2048;  // O_NONBLOCK, as the program's C library numbers it
  var open = FS.open;
  var pipeWithoutWait = function (path, flags) {
    if (typeof flags !== "number" || (flags & nonBlocking) === 0) return undefined;
    try {
      if (!fs.statSync(path).isFIFO()) return undefined;
      return fs.openSync(path, fs.constants.O_WRONLY | fs.constants.O_NONBLOCK);
    } catch (error) {
      if (error.code === "ENXIO") throw new FS.ErrnoError(ERRNO_CODES[error.code]);
      return undefined;  // the open itself says what is wrong
    }
  };
  FS.open = function (path, flags) {
    var first = pipeWithoutWait(path, flags);
    var stream;
    try {
      stream = open.apply(null, arguments);
    } finally {
      if (first !== undefined) fs.closeSync(first);
    }
    if (stream.nfd !== undefined && !fs.fstatSync(stream.nfd).isFile()) {
      stream.seekable = false;
    }
    return stream;
  };
});

// A standard output that was closed is one node has already opened again, on /dev/null
// for reading and writing (a shell's >/dev/null opens it for writing only): the program
// writes to /dev/null opened for reading instead, and fails as it would natively.
Module["onRuntimeInitialized"] = function () {
  var fs = require("fs");
  var flags;
  try {
    if (fs.readlinkSync("/proc/self/fd/1") !== "/dev/null") return;
    flags = parseInt(/^flags:\s*([0-7]+)/m.exec(fs.readFileSync("/proc/self/fdinfo/1", "utf8"))[1], 8);
  } catch (error) {
    return;  // no /proc: nothing can be told
  }
  var readAndWrite = 2;
  if ((flags & 3) === readAndWrite) FS.streams[1].nfd = fs.openSync("/dev/null", "r");
};
