c an integer operand of 1e8 or more is an input error
abaqstep
abstep 1 static 0.1 1 ; cycle 1e8 ;
end
