c numbers in expressions keep all their digits
para big [1234567890+1];
para huge [123456789012345678901/1e20];
painfo
end
