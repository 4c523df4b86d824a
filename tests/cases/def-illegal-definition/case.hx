c a definition needs its argument list in parentheses
def f(a,b) = a*a + 2*b
def g a = 1
end
