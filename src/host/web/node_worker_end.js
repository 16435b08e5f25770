// Put after the program for node: it closes the function node_worker.js opens, which the
// worker calls with the note of the signals.
})({"stopNote": sundotteThreads.workerData});
