c a user-defined function in the bound of a loop and in its body
def f(a,b) = a*a + 2*b
gct 1 mx 10 ;
for i 1 [f(1,1)-1] 1
trapt %i [f(%i,0)] 0 gct 1
endfor
painfo
end
