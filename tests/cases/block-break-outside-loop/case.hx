c "break" after the only loop has finished: no loop is running
when (1)
for i 1 1 1
endfor
break
endwhen
painfo
end
