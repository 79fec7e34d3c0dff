# Links every finer picture of the media folder MEDIA (name@2x.png, in any subfolder) into the
# folder SEEDS, made anew, so that the PNG reader's fuzzing starts from the pictures it reads.
file(REMOVE_RECURSE ${SEEDS})
file(MAKE_DIRECTORY ${SEEDS})
file(GLOB_RECURSE pictures ${MEDIA}/*@2x.png)
foreach(picture IN LISTS pictures)
  file(RELATIVE_PATH name ${MEDIA} ${picture})
  string(REPLACE "/" "_" name ${name})
  file(CREATE_LINK ${picture} ${SEEDS}/${name} SYMBOLIC)
endforeach()
