c error mode 3: a failing include while a "for" block is collected
errmod 3
for
while
endwhile
include /
