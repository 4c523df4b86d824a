c a malformed expression read from a command file: the message, no caret
dc 2*(3+
dc -2**2
end
