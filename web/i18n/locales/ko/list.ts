import type { TranslationTable } from '../../types';

export default {
  'list.newList': '새 목록',
  'list.name': '이름',
  'list.colour': '색상',
  'list.newFolder': '새 폴더…',
  'list.privacy': '개인 정보',
  'list.off': '끔',
  'list.overviewTitle': '목록',
  'list.inbox': '받은 편지함',
  'list.emptyFolder': '아직 목록이 없습니다',
  'list.exportNothing': '이 목록에는 내보낼 할 일이 없어요.',
  'list.exportCopied': '목록을 복사했어요. 메시지나 이메일에 붙여 넣으세요.',
  'list.exportIncludeDone': '완료한 할 일 포함',
  'list.exportDoneInPlace': '완료한 할 일을 제자리에',
  'list.exportCopy': '텍스트로 복사',
  'list.exportMarkdown': 'Markdown 파일',
  'list.exportPdf': 'PDF',
  'list.exportGroup': '내보내기',
} satisfies TranslationTable;
