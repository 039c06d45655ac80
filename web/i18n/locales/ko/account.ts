import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': '정말 확실한가요?',
  'account.absolutelySureBody': '계정에 저장된 모든 작업, 목록, 설정이 모든 기기에서 영구적으로 삭제됩니다.',
  'account.deleteTypeTitle': '마지막 확인',
  'account.deleteTypeBody': '계정을 삭제하려면 {word}을(를) 입력하세요.',
  'account.deleteTypeWord': 'DELETE',
  'account.deleteMyAccount': '내 계정 삭제',
  'account.deleteAccount': '계정 삭제',
  'account.signInIntro': '로그인하면 기기 간에 작업을 동기화할 수 있습니다. 계정이 없으면 모든 것이 이 컴퓨터에 남습니다.',
  'account.orEmail': '또는 이메일로',
  'account.syncErrorWith': '동기화 오류: {error}',
  'account.signedOut': '로그아웃됨',
} satisfies TranslationTable;
