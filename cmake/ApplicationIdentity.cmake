# The name desktops know Paytrove by (its desktop entry, metainfo, theme icons and windows)
# and the sizes, in pixels, of the icon's images in the desktop's icon theme. Read by the
# program's build and by the picture generator in res/generator.
set(PAYTROVE_APP_ID org.paytrove.Paytrove)
set(PAYTROVE_ICON_SIZES 16 22 24 32 48 64 128 256)
