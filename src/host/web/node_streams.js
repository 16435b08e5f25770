// Run before the program under node: a file that is not a regular one (a pipe, a
// terminal, a device such as /dev/stdout) takes no position, so that writes to it go
// where its descriptor stands instead of failing as a seek.
Module["preRun"] = (Module["preRun"] || []).concat(function () {
  var open = FS.open;
  FS.open = function () {
    var stream = open.apply(null, arguments);
    if (stream.nfd !== undefined && !require("fs").fstatSync(stream.nfd).isFile()) {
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
