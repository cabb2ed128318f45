# The picture sheets of the series Fenêtres, RectoVerso, ImagesEtMots and
# Labyrinthe, drawn from their descriptions in pictures/; the items of
# data/dataPraduneSuite.pdn name them and their rectangles.
vantelo_picture_sheet(pictures/fenetres1.sheet fenetres1.pdn)
vantelo_picture_sheet(pictures/fenetres2.sheet fenetres2.pdn)
vantelo_picture_sheet(pictures/fenetres3.sheet fenetres3.pdn)
vantelo_picture_sheet(pictures/fenetres4.sheet fenetres4.pdn)
vantelo_picture_sheet(pictures/fenetres5.sheet fenetres5.pdn)
vantelo_picture_sheet(pictures/rectoverso1.sheet rectoverso1.pdn)
vantelo_picture_sheet(pictures/rectoverso2.sheet rectoverso2.pdn)
vantelo_picture_sheet(pictures/rectoverso3.sheet rectoverso3.pdn)
vantelo_picture_sheet(pictures/imagesmots1.sheet imagesmots1.pdn)
vantelo_picture_sheet(pictures/imagesmots2.sheet imagesmots2.pdn)
vantelo_picture_sheet(pictures/imagesmots3.sheet imagesmots3.pdn)
vantelo_picture_sheet(pictures/imagesmots4.sheet imagesmots4.pdn)
vantelo_picture_sheet(pictures/imagesmots5.sheet imagesmots5.pdn)
vantelo_picture_sheet(pictures/imalaby1.sheet imaLaby1.pdn)
