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
