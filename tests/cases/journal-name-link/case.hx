c a journal named with "s=" follows its link, also when "save" opens it
c again: the link stays
save
end
