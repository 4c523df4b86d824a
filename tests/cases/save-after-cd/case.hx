c "save" after "cd": the journal stays where the run began
cd /proc
save
cd /
save
painfo
end
