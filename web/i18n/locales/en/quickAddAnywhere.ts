import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'Add a task…',
  'quickAddAnywhere.footer': 'Return to add, Esc to close',
  'quickAddAnywhere.group': 'Keyboard',
  'quickAddAnywhere.setting': 'Add a task from anywhere',
  'quickAddAnywhere.hint': 'Press {keys} in any app to add a task without opening Quorvane.',
  'quickAddAnywhere.wayland': 'Wayland lets no app take a global shortcut. Add one in your desktop’s keyboard settings that runs this command:',
  'quickAddAnywhere.keys': 'Shortcut',
  'quickAddAnywhere.recording': 'Press the new keys…',
  'quickAddAnywhere.change': 'Change',
  'quickAddAnywhere.useDefault': 'Use {keys}',
  'quickAddAnywhere.recordingHintPc': 'Press the keys you want, for example Ctrl+Alt+N. Esc cancels.',
  'quickAddAnywhere.reserved': '{keys} belongs to the system. Choose different keys.',
  'quickAddAnywhere.needsModifierPc': 'Use two modifier keys with a key, for example Ctrl+Alt+N, or Ctrl with Space.',
  'quickAddAnywhere.unsupported': "That key can't be part of the shortcut. Try a letter, a number or Space.",
  'quickAddAnywhere.taken': '{keys} is already used by another app. Choose different keys.',
  'quickAddAnywhere.systemMac': "The system didn't allow this shortcut. Choose different keys.",
  'quickAddAnywhere.failed': "Quorvane couldn't take {keys} as a shortcut. Choose different keys.",
  'quickAddAnywhere.command': 'Command that opens quick add',
  'quickAddAnywhere.copy': 'Copy',
  'quickAddAnywhere.copied': 'Copied',
} satisfies TranslationTable;
