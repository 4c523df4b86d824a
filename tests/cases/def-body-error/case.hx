c a function body cannot call another user-defined function
def f(a,b) = a*a + 2*b
def f2(a) = f(a,1) + 1
end
