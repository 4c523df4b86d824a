c every syntax error of a bracketed expression: in error mode 2 each one
c suspends the file, and "resume" at the terminal goes on with the next line
errmod 2
gmi [max(1)]
gmi [abc]
gmi [(1+2]
gmi [1 2]
gmi [2**-1]
gmi [max(1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1)]
gmi [1+%nopar]
end
