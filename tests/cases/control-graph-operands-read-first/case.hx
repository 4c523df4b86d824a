c The graph commands read all their operands before they judge any: a
c refused one leaves nothing on its line to be read as the next command,
c and the run goes on to its end
lvs 0 1
lvs 1 1
ckl 0 1 30
dndd 0 5
lcv -1
lcv 0
end
