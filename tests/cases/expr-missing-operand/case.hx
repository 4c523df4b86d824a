c an operand missing in a bracketed expression ends the run
gmi [2*(3+)]
end
