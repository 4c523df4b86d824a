c when, elsewhen and else inside a loop
for k 1 3 1
when (%k == 1)
array one(1) ;
elsewhen (%k .eq. 2)
array two(1) ;
else
array three(1) ;
endwhen
painfo
endfor
end
