c a command file without an end word: its end, then the end of the
c terminal input, end the run
merge
control
