c errors in replayed statements show the statement and add nothing to the journal
errmod 2
while 1 < 2
endwhile
when (0)
else
else
endwhen
painfo
