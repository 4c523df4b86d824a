c a division by zero in an expression ends the run
gct 1 mx [1+2/(1-1)] ;
trapt 0 0 0 gct 1
end
