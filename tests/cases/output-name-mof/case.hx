c "mof" names the next deck, blanks and case kept
abaqus
mof "My Deck"
merge
write
end
