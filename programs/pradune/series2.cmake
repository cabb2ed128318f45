# The picture sheets of the word-and-text series MotsEnTas, MotsFaceTrous and
# Rizudarodaru, drawn from their descriptions in pictures/.
vantelo_picture_sheet(pictures/imamotstas1.sheet imamotsTas1.pdn)
