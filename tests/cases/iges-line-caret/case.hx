c An IGES parameter record whose type field, in columns 4 to 6, is no
c number: the field reader's message, then the reader's, then the
c input-error report with that P line from the command-line buffer and the
c caret under column 4, where the field starts; the command file stops
c there. The journal holds the command, not the IGES line.
igesfile bad.igs
sd 1 plan 0 0 0 0 0 1
end
