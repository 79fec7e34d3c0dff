# Sourced by the install scripts: this user's XDG base folders, config_home and data_home. A
# variable that is unset, empty or not an absolute path is ignored, as the XDG rules say, so that
# nothing is installed relative to the folder the install was started from.
config_home=${XDG_CONFIG_HOME:-}
[[ $config_home == /* ]] || config_home=$HOME/.config
data_home=${XDG_DATA_HOME:-}
[[ $data_home == /* ]] || data_home=$HOME/.local/share
