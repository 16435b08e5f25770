// Put in front of the program for node (node_worker_end.js closes it). The program runs
// in a worker thread of this same script; node's main thread, left free to take signals,
// notes SIGINT, SIGTERM, SIGQUIT and SIGHUP in a cell it shares with the program, as the
// native program's handler notes them. The program reads the note at each of its waits
// (a sleep waits on the cell, so a signal wakes it) and ends as it does natively: status
// 128 + N, every output complete or absent, its temporaries removed. The process ends
// with the program's status.
//
// The program is a function that only the worker calls, so that the main thread compiles
// none of it. The worker writes to the process's own descriptors, as the program did on
// the main thread. Node ignores SIGPIPE and SIGXFSZ itself: they become write errors.
// Node sets SIGHUP back to its default before any script runs, so that here nohup cannot
// be told: SIGHUP ends the run as SIGTERM does.
var sundotteThreads = require("worker_threads");
if (sundotteThreads.isMainThread) {
  var stopNote = new Int32Array(new SharedArrayBuffer(4));
  ["SIGINT", "SIGTERM", "SIGQUIT", "SIGHUP"].forEach(function (name) {
    var number = require("os").constants.signals[name];
    process.on(name, function () {
      Atomics.store(stopNote, 0, number);
      Atomics.notify(stopNote, 0);
    });
  });
  new sundotteThreads.Worker(__filename, {argv: process.argv.slice(2), workerData: stopNote})
    .on("exit", function (status) { process.exit(status); });
} else (function (Module) {
