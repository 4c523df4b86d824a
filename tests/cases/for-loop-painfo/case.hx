c a for loop: its variable is a parameter, one more than the end afterwards
for n 1 3 1
painfo
endfor
painfo
end
