# The picture sheets of the keyboard and picture riddles: the drawings of the
# general-to-particular riddles (images1), the drawings and hint pictures of
# the word-of-a-picture riddles (images2), the dominoes and the clue pictures
# of the remapped keyboard (images3), the four puzzle pictures (images4).
vantelo_picture_sheet(pictures/images1.sheet images1.pdn)
vantelo_picture_sheet(pictures/images2.sheet images2.pdn)
vantelo_picture_sheet(pictures/images3.sheet images3.pdn)
vantelo_picture_sheet(pictures/images4.sheet images4.pdn)
