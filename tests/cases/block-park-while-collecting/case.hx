c error mode 2: a failing include while a block is collected
errmod 2
while (0)
while (0)
include nofile
