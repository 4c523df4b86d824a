c The journal is a FIFO that no process reads
