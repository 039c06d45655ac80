import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': '할 일 추가…',
  'quickAddAnywhere.footer': 'Enter로 추가, Esc로 닫기',
  'quickAddAnywhere.group': '키보드',
  'quickAddAnywhere.setting': '어디서나 할 일 추가',
  'quickAddAnywhere.hint': '어떤 앱에서든 {keys}를 누르면 Quorvane을 열지 않고 할 일을 추가할 수 있어요.',
  'quickAddAnywhere.wayland': 'Wayland에서는 앱이 전역 단축키를 쓸 수 없어요. 데스크톱의 키보드 설정에서 이 명령을 실행하는 단축키를 추가하세요:',
  'quickAddAnywhere.keys': '단축키',
  'quickAddAnywhere.recording': '새 키를 누르세요…',
  'quickAddAnywhere.change': '변경',
  'quickAddAnywhere.useDefault': '{keys} 사용',
  'quickAddAnywhere.recordingHintPc': '원하는 키를 누르세요(예: Ctrl+Alt+N). Esc를 누르면 취소돼요.',
  'quickAddAnywhere.reserved': '{keys}는 시스템이 사용해요. 다른 키를 선택하세요.',
  'quickAddAnywhere.needsModifierPc': '보조 키 두 개와 다른 키를 함께 쓰세요(예: Ctrl+Alt+N). 또는 Ctrl과 Space.',
  'quickAddAnywhere.unsupported': '그 키는 단축키에 쓸 수 없어요. 글자, 숫자 또는 Space를 써 보세요.',
  'quickAddAnywhere.taken': '{keys}는 다른 앱이 이미 사용 중이에요. 다른 키를 선택하세요.',
  'quickAddAnywhere.systemMac': '시스템이 이 단축키를 허용하지 않았어요. 다른 키를 선택하세요.',
  'quickAddAnywhere.failed': 'Quorvane이 {keys}를 단축키로 쓸 수 없었어요. 다른 키를 선택하세요.',
  'quickAddAnywhere.command': '빠른 추가를 여는 명령',
  'quickAddAnywhere.copy': '복사',
  'quickAddAnywhere.copied': '복사됨',
} satisfies TranslationTable;
