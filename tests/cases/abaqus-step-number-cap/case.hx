c step numbers above 1000000 are refused
abaqstep
abstep 1000001 static 0.1 1 ; ;
end
