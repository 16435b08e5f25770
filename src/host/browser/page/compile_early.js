//# allFunctionsCalledOnLoad
// The first line above asks the browser to compile every function of the program's script
// while it arrives, off the page's thread: the program calls most of them before its first
// picture.
