c loop bounds beyond 2^53 are exact: three passes
for x 9007199254740993 9007199254740995 1
painfo
endfor
end
