import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'System',
  'appearance.light': 'Light',
  'appearance.dark': 'Dark',
  'appearance.trueBlack': 'True black',
  'appearance.trueBlackHint': 'In dark mode, a pure black background: easier on OLED screens.',
  'appearance.customColour': 'Custom colour',
  'appearance.customColourHint': 'Any colour you like; lighter and darker shades follow from it.',
  'appearance.pickAColour': 'Pick a colour',
  'appearance.whichSideTheTickSitsOn': 'Which side of a task the tick box sits on.',
} satisfies TranslationTable;
