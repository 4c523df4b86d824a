c A composite curve whose member names a D sequence number that no entry of
c the file has: the message, and the input error, which shows the terminate
c line being read when the references are resolved, ends the command file.
igesfile missing.igs
igesfile part.igs
